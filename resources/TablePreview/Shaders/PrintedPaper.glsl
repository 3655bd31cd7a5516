// One side, or the edge, of a bending sheet of paper. Metres, with z away from the viewer.

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 coordinates;

uniform mat4 _Camera;
uniform mat4 _Sheet;
uniform vec2 _Size;
// The slope that the sheet reaches at its sides and at its ends as it curls towards the viewer.
uniform float _BendX;
uniform float _BendY;

out vec3 facing;
out vec2 uv;

void main() {
    vec2 curvature = vec2(_BendX, _BendY) / _Size;
    vec3 bent = position - vec3(0.0, 0.0, dot(curvature, position.xy * position.xy));
    facing = mat3(_Sheet) * (normal + vec3(2.0 * curvature * position.xy * normal.z, 0.0));
    uv = vec2(coordinates.x, 1.0 - coordinates.y);
    gl_Position = _Camera * _Sheet * vec4(bent, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 facing;
in vec2 uv;

uniform sampler2D _FaceTex;
uniform sampler2D _OppositeTex;
uniform bool _Printed;
uniform vec3 _PaperColor;
uniform vec3 _Light;
uniform vec3 _KeyColor;
uniform float _HandlingLight;
uniform float _ShowThrough;

out vec4 color;

// How squarely the key light meets a card that lies flat. Such a card must look exactly like its flat picture.
const float FlatIncidence = 0.71418;
const float KeyShare = 0.6183;
const vec3 LampThroughPaper = vec3(1.0, 0.86, 0.62);

void main() {
    vec3 n = normalize(facing);
    float incidence = -dot(n, _Light);
    float extra = max(incidence, 0.0) - FlatIncidence;
    // Paper is nearly white already, so more light than the flat card gets can add only a little.
    vec3 light = 1.0 + _KeyColor * KeyShare * (extra > 0.0 ? 0.3 * extra : 0.7 * extra);
    if (!_Printed) {
        color = vec4(_PaperColor * light, 1.0);
        return;
    }

    vec4 face = texture(_FaceTex, uv);
    // The fibres blur what shows through them.
    vec3 opposite = textureLod(_OppositeTex, vec2(1.0 - uv.x, uv.y), 2.0).rgb;
    vec3 reflected = light * mix(vec3(1.0), opposite, 0.09 * _ShowThrough);
    vec3 transmitted = LampThroughPaper * opposite * 0.6 * max(-incidence, 0.0);

    float glance = max(dot(n, normalize(-_Light - vec3(0.0, 0.0, 1.0))), 0.0);
    vec3 sheen = _KeyColor * _HandlingLight * (0.02 + 0.12 * pow(glance, 40.0));
    color = vec4(min(face.rgb * (reflected + transmitted) + sheen * face.a, face.a), face.a);
}
#endif
