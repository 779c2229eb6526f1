#pragma once
// Numbers written with the short format codes the scenes store in text fields: "F2"/"f0"
// (fixed decimals), "N0" (fixed with thousands separators), "D3" (whole number, zero-padded),
// "0.00"-style patterns (as many decimals as zeros or hashes after the point), and "G" or empty
// (the shortest exact form). Halves round away from zero. An unknown code is logged once and
// falls back to the shortest form.
#include <string>
#include <string_view>

class NumberFormat {
public:
    static std::string Format(double value, std::string_view format);
};
