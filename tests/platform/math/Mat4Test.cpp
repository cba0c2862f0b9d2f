#include <gtest/gtest.h>

#include "platform/math/Math.h"
#include "platform/math/MathAssert.h"

namespace {

TEST(Mat4, TRSScalesThenRotatesThenMoves) {
    Matrix4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(0, 90, 0), {2, 3, 1});
    // (1,0,0) scaled to (2,0,0), yawed to (0,0,-2), moved to (1,2,1).
    EXPECT_TRUE(Near(Mat4::MultiplyPoint(m, {1, 0, 0}), {1, 2, 1}));
    // (0,1,0) scaled to (0,3,0), unmoved by the yaw, moved to (1,5,3).
    EXPECT_TRUE(Near(Mat4::MultiplyPoint(m, {0, 1, 0}), {1, 5, 3}));
    // (0,0,1) kept by the scale, yawed to (1,0,0).
    EXPECT_TRUE(Near(Mat4::MultiplyVector(m, {0, 0, 1}), {1, 0, 0}));
    EXPECT_TRUE(Near(Mat4::MultiplyVector(m, {1, 0, 0}), {0, 0, -2}));  // directions ignore the move
}

TEST(Mat4, InverseUndoesTRS) {
    Matrix4 m = Mat4::TRS({-4, 0.5f, 9}, Quat::Euler(30, -60, 15), {2, 0.5f, 3});
    Matrix4 inverse = Mat4::Inverse(m);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, -2, 3}, Vector3{10, 10, -10}}) {
        SCOPED_TRACE(Show(p));
        EXPECT_TRUE(Near(Mat4::MultiplyPoint(inverse, Mat4::MultiplyPoint(m, p)), p, 1e-4f));
        EXPECT_TRUE(Near(Mat4::MultiplyVector(inverse, Mat4::MultiplyVector(m, p)), p, 1e-4f));
    }
}

TEST(Mat4, MultiplyPointDividesByW) {
    Matrix4 m(1.0f);
    m[3][3] = 2;  // w comes out as 2 for every point
    EXPECT_TRUE(Near(Mat4::MultiplyPoint(m, {2, 4, 6}), {1, 2, 3}));
}

}  // namespace
