VARYING vec3 tint;
VARYING vec2 placeOnBall;

void MAIN()
{
    tint = COLOR.rgb;
    placeOnBall = normalize(mat3(VIEW_MATRIX) * (NORMAL_MATRIX * NORMAL)).xy * 0.5 + 0.5;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
