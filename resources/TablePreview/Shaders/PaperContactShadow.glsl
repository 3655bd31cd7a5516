// The shadow that the bent sheet casts on the felt, and nothing of the felt itself. Each point looks back along the
// light to where it passes the sheet, which is cheaper and softer than a shadow map.

#ifdef VERTEX
layout(location = 0) in vec3 position;

uniform mat4 _Camera;
uniform mat4 _Sheet;
uniform vec3 _Light;

// In the sheet's own frame.
out vec3 felt;
flat out vec3 toLight;
out vec2 onScreen;

void main() {
    mat4 toSheet = inverse(_Sheet);
    felt = (toSheet * vec4(position, 1.0)).xyz;
    toLight = mat3(toSheet) * -_Light;
    gl_Position = _Camera * vec4(position, 1.0);
    onScreen = gl_Position.xy / gl_Position.w;
}
#endif

#ifdef FRAGMENT
in vec3 felt;
flat in vec3 toLight;
in vec2 onScreen;

uniform vec2 _Size;
uniform float _BendX;
uniform float _BendY;
uniform float _CornerRadius;
uniform float _PenumbraWorld;
uniform float _ShadowOpacity;

out vec4 color;

// Even a sheet that touches the felt keeps a line of shadow.
const float LeastGap = 0.0008;

void main() {
    vec2 curvature = vec2(_BendX, _BendY) / _Size;
    vec2 hit = felt.xy;
    float gap = 0.0;
    for (int i = 0; i < 2; ++i) {
        vec2 onSheet = min(abs(hit), 0.5 * _Size);
        gap = max((-dot(curvature, onSheet * onSheet) - felt.z) / toLight.z, LeastGap);
        hit = felt.xy + gap * toLight.xy;
    }

    vec2 corner = abs(hit) - 0.5 * _Size + _CornerRadius;
    float outside = min(max(corner.x, corner.y), 0.0) + length(max(corner, 0.0)) - _CornerRadius;
    float penumbra = 2.0 * _PenumbraWorld + 0.2 * gap;
    float shadow = 1.0 - smoothstep(-penumbra, penumbra, outside);
    // It fades before the picture's border would cut it.
    vec2 inFrame = 1.0 - smoothstep(0.86, 1.0, abs(onScreen));
    color = vec4(0.0, 0.0, 0.0, _ShadowOpacity * shadow * inFrame.x * inFrame.y);
}
#endif
