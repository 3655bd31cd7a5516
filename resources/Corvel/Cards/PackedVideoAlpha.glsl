// Unpacks a video frame whose left half is premultiplied colour and whose right half is opacity.

#ifdef VERTEX
layout(location = 0) in vec2 corner;

out vec2 uv;

void main() {
    uv = vec2(0.25 + 0.25 * corner.x, 0.5 - 0.5 * corner.y);
    gl_Position = vec4(corner, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 uv;

uniform sampler2D _Packed;

out vec4 color;

// Compression leaves a little noise in what should be quite clear or quite solid.
const float Noise = 3.0 / 255.0;

void main() {
    float opacity = texture(_Packed, uv + vec2(0.5, 0.0)).g;
    opacity = clamp((opacity - Noise) / (1.0 - 2.0 * Noise), 0.0, 1.0);
    color = vec4(min(texture(_Packed, uv).rgb, opacity), opacity);
}
#endif
