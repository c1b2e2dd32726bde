VARYING vec3 tint;
VARYING vec2 placeOnBall;

void MAIN()
{
    vec4 light = texture(litBall, placeOnBall);
    FRAGCOLOR = vec4(tint * light.rgb + light.a, 1.0);
}
