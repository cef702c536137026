// The worst pictures a file under 1 KB can be: PNG files of every kind,
// each as large as its bytes allow when every byte of pixel data is packed
// as tightly as deflate packs (zlib at its best, over pixels of one
// colour), and the same files as lies (a header claiming the largest size
// the limit allows). Each one is read from its header and decoded, or
// refused, as a texture is; the target is under 5 ms each. The counter
// `side` is the side decoded, 0 for a refused file.
//
//   benchmarks --benchmark_filter=Picture
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/texture_rules.h"

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    Put32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    Put32(png, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

int BitsPerPixel(int colour_type, int depth) {
    const int channels = colour_type == 2 ? 3 : colour_type == 4 ? 2 : colour_type == 6 ? 4 : 1;
    return channels * depth;
}

// A PNG of one colour, its rows deflated by zlib at its best.
std::vector<uint8_t> Png(int w, int h, int colour_type, int depth) {
    const size_t row = 1 + (static_cast<size_t>(w) * BitsPerPixel(colour_type, depth) + 7) / 8;
    const std::vector<uint8_t> rows(row * h, 0);
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> deflated(size);
    compress2(deflated.data(), &size, rows.data(), static_cast<uLong>(rows.size()), 9);
    deflated.resize(size);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(w));
    Put32(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {uint8_t(depth), uint8_t(colour_type), 0, 0, 0});
    Chunk(png, "IHDR", header);
    if (colour_type == 3) Chunk(png, "PLTE", std::vector<uint8_t>(3 * 2, 0x80));  // the shortest palette leaves the most room
    Chunk(png, "IDAT", deflated);
    Chunk(png, "IEND", {});
    return png;
}

// The largest square (up to the side limit) of the kind whose file stays
// under 1 KB.
std::vector<uint8_t> LargestUnder1K(int colour_type, int depth) {
    int low = 1, high = platform::kMaxImageSide;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (Png(mid, mid, colour_type, depth).size() < 1024) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return Png(low, low, colour_type, depth);
}

// The same file claiming the largest size the limit allows.
std::vector<uint8_t> Lie(std::vector<uint8_t> png) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = uint8_t(uint32_t(platform::kMaxImageSide) >> (24 - 8 * i));
        png[20 + i] = uint8_t(uint32_t(platform::kMaxImageSide) >> (24 - 8 * i));
    }
    return png;
}

void Decode(benchmark::State& state, const std::vector<uint8_t>& png) {
    int w = 0, h = 0;
    const bool sized = platform::ReadImageSize(png.data(), png.size(), &w, &h);
    for (auto _ : state) {
        platform::DecodedImage image;
        benchmark::DoNotOptimize(platform::DecodeImage(png.data(), png.size(), &image));
    }
    state.counters["bytes"] = static_cast<double>(png.size());
    state.counters["side"] = sized ? w : 0;  // 0: refused
}

struct Kind {
    const char* name;
    int colour_type, depth;
};

const Kind kKinds[] = {
    {"Grey1", 0, 1},   {"Grey8", 0, 8},     {"Grey16", 0, 16}, {"Palette1", 3, 1}, {"Palette8", 3, 8},
    {"Rgb8", 2, 8},    {"GreyAlpha8", 4, 8}, {"Rgba8", 6, 8},   {"Rgba16", 6, 16},
};

struct Register {
    Register() {
        for (const Kind& k : kKinds) {
            const std::vector<uint8_t> png = LargestUnder1K(k.colour_type, k.depth);
            benchmark::RegisterBenchmark((std::string("PictureUnder1K/") + k.name).c_str(),
                                         [png](benchmark::State& s) { Decode(s, png); })
                ->Unit(benchmark::kMillisecond);
            const std::vector<uint8_t> lie = Lie(png);
            benchmark::RegisterBenchmark((std::string("PictureUnder1KLying/") + k.name).c_str(),
                                         [lie](benchmark::State& s) { Decode(s, lie); })
                ->Unit(benchmark::kMillisecond);
        }
    }
} g_register;

}  // namespace
