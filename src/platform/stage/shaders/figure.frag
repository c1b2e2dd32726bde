VARYING vec4 tint;
VARYING vec4 places;

void MAIN()
{
    vec3 colour = tint.rgb * mix(vec3(1.0), texture(paint, places.xy).rgb, tint.a);
    vec4 light = texture(litBall, places.zw);
    FRAGCOLOR = vec4(colour * light.rgb + 0.5 * light.a, 1.0);
}
