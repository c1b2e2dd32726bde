VARYING vec4 tint;
// The place in the figure's texture, then the place on the lit ball.
VARYING vec4 places;

void MAIN()
{
    mat4 skin = BONE_TRANSFORMS[JOINTS.x] * WEIGHTS.x + BONE_TRANSFORMS[JOINTS.y] * WEIGHTS.y
              + BONE_TRANSFORMS[JOINTS.z] * WEIGHTS.z + BONE_TRANSFORMS[JOINTS.w] * WEIGHTS.w;
    vec3 normal = normalize(mat3(VIEW_MATRIX) * (mat3(skin) * NORMAL));
    tint = COLOR;
    places = vec4(UV0, normal.xy * 0.5 + 0.5);
    POSITION = VIEWPROJECTION_MATRIX * (skin * vec4(VERTEX, 1.0));
}
