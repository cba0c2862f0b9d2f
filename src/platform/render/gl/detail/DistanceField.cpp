#include "platform/render/gl/detail/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace detail {

namespace {

constexpr float Far = 1e20f;

// Squared distances along one row or column: f holds each cell's own squared distance to
// the shape (0 on it, Far away from it), and gets the lower envelope of the parabolas.
struct Envelope {
    std::vector<float> f, z;
    std::vector<int> v;
    explicit Envelope(int longest) : f(size_t(longest)), z(size_t(longest) + 1), v(size_t(longest)) {}

    void Run(float* grid, int offset, int stride, int length) {
        for (int q = 0; q < length; ++q) f[size_t(q)] = grid[offset + q * stride];
        int k = 0;
        v[0] = 0;
        z[0] = -Far;
        z[1] = Far;
        for (int q = 1; q < length; ++q) {
            float s = Intersection(q, v[size_t(k)]);
            while (s <= z[size_t(k)]) {
                --k;
                s = Intersection(q, v[size_t(k)]);
            }
            ++k;
            v[size_t(k)] = q;
            z[size_t(k)] = s;
            z[size_t(k) + 1] = Far;
        }
        k = 0;
        for (int q = 0; q < length; ++q) {
            while (z[size_t(k) + 1] < float(q)) ++k;
            float dq = float(q - v[size_t(k)]);
            grid[offset + q * stride] = dq * dq + f[size_t(v[size_t(k)])];
        }
    }
    float Intersection(int q, int r) const {
        return ((f[size_t(q)] + float(q * q)) - (f[size_t(r)] + float(r * r))) / float(2 * q - 2 * r);
    }
};

void Transform(std::vector<float>& grid, int width, int height) {
    Envelope envelope(std::max(width, height));
    for (int x = 0; x < width; ++x) envelope.Run(grid.data(), x, width, height);
    for (int y = 0; y < height; ++y) envelope.Run(grid.data(), y * width, 1, width);
}

}  // namespace

std::vector<uint8_t> DistanceField(const uint8_t* coverage, int width, int height, int pitch, int margin,
                                   float spread) {
    int w = width + 2 * margin, h = height + 2 * margin;
    std::vector<float> outside(size_t(w) * size_t(h), Far);  // squared distance to the shape
    std::vector<float> inside(size_t(w) * size_t(h), 0);     // squared distance to the background
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float a = coverage[y * pitch + x] / 255.0f;
            size_t i = size_t(y + margin) * size_t(w) + size_t(x + margin);
            if (a >= 1) {
                outside[i] = 0;
                inside[i] = Far;
            } else if (a > 0) {
                // An edge pixel: the outline crosses it about (a - 0.5) from its centre.
                outside[i] = std::pow(std::max(0.0f, 0.5f - a), 2.0f);
                inside[i] = std::pow(std::max(0.0f, a - 0.5f), 2.0f);
            }
        }
    Transform(outside, w, h);
    Transform(inside, w, h);
    std::vector<uint8_t> field(outside.size());
    for (size_t i = 0; i < field.size(); ++i) {
        float distance = std::sqrt(outside[i]) - std::sqrt(inside[i]);  // > 0 outside
        float value = 128.0f - distance * (128.0f / spread);
        field[i] = static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    }
    return field;
}

}  // namespace detail
