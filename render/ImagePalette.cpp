// The default palette and the ordered-dither matrix.
#include "render/ImagePalette.h"

#include <cstring>

namespace {

constexpr unsigned char kBasic[16][3] = {
    {0, 0, 0},     {0, 0, 168},     {0, 168, 0},    {0, 168, 168},   {168, 0, 0},   {168, 0, 168},
    {168, 84, 0},  {168, 168, 168}, {84, 84, 84},   {84, 84, 255},   {84, 255, 84}, {84, 255, 255},
    {255, 84, 84}, {255, 84, 255},  {255, 255, 84}, {255, 255, 255},
};
constexpr unsigned char kGreys[12] = {12, 25, 38, 52, 66, 97, 114, 128, 150, 192, 210, 232};
constexpr unsigned char kRedSteps[6] = {0, 42, 88, 138, 194, 255};
constexpr unsigned char kGreenSteps[10] = {0, 19, 39, 62, 87, 115, 145, 178, 215, 255};
constexpr unsigned char kBlueSteps[4] = {0, 77, 162, 255};
// Grid colours that the basic colours and greys already cover or that are left out.
constexpr unsigned char kLeftOut[12][3] = {
    {0, 0, 0},     {0, 0, 162},    {0, 178, 162}, {42, 39, 0},    {88, 87, 77},   {88, 87, 255},
    {88, 255, 77}, {88, 255, 255}, {255, 87, 77}, {255, 87, 255}, {255, 255, 77}, {255, 255, 255},
};

constexpr unsigned char kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
};

bool IsLeftOut(const unsigned char* rgb) {
  for (const auto& triple : kLeftOut)
    if (std::memcmp(triple, rgb, 3) == 0) return true;
  return false;
}

}  // namespace

void LoadDefaultPalette(unsigned char* palette) {
  std::memcpy(palette, kBasic, sizeof kBasic);
  unsigned char* out = palette + sizeof kBasic;
  for (unsigned char grey : kGreys) {
    out[0] = out[1] = out[2] = grey;
    out += 3;
  }
  for (unsigned char red : kRedSteps)
    for (unsigned char green : kGreenSteps)
      for (unsigned char blue : kBlueSteps) {
        const unsigned char rgb[3] = {red, green, blue};
        if (IsLeftOut(rgb)) continue;
        std::memcpy(out, rgb, 3);
        out += 3;
      }
}

int DitherThreshold(int x, int y) { return kBayer[y & 7][x & 7] * 4; }
