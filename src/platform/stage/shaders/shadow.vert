VARYING vec2 place;

void MAIN()
{
    // The rectangle has been laid on its back, which turns its v against z.
    place = vec2(UV0.x, 1.0 - UV0.y);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
