VARYING vec2 place;

void MAIN()
{
    FRAGCOLOR = vec4(0.06, 0.07, 0.11, 1.0) * texture(darkness, place).r;
}
