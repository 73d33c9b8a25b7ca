// policy.cpp: the pages' Content-Security-Policy, with the SHA-256 of every inline script and
// style. SPDX-License-Identifier: GPL-2.0-or-later
#include "site.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace cinco::web {

namespace {

// One constant for each of the 64 rounds in sha256, read by round number, so their order is part
// of the algorithm.
constexpr std::array<std::uint32_t, 64> kRound{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Rotates right. n must lie between 1 and 31, since a shift by 32 is undefined; the calls here use
// 2 to 25.
constexpr std::uint32_t rotr(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// FIPS 180-4's SHA-256 of `bytes`.
std::array<unsigned char, 32> sha256(std::string_view bytes) {
    std::array<std::uint32_t, 8> h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string message(bytes);
    // The length goes into the padding in bits, and is that of the text before the padding.
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    message += '\x80';
    // Leaves exactly 8 bytes of the last block for the length. A text of 3 bytes fills one block;
    // one of 56 is already at 57 with its marker, so it runs on to 120 and takes two.
    while (message.size() % 64 != 56)
        message += '\0';
    for (int i = 7; i >= 0; --i)
        message += static_cast<char>((bits >> (8 * i)) & 0xff);
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<std::uint32_t, 64> w{};
        // Words are read high byte first. Without the cast, a byte above 0x7f could be
        // sign-extended and overwrite the bytes already shifted in.
        for (std::size_t i = 0; i < 16; ++i)
            for (std::size_t j = 0; j < 4; ++j)
                w[i] = (w[i] << 8) | static_cast<unsigned char>(message[block + 4 * i + j]);
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        // A copy: h must keep the state from before this block, which is added back after the
        // rounds.
        auto [a, b, c, d, e, f, g, k] = h;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t t1 = k + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) +
                                     ((e & f) ^ (~e & g)) + kRound[i] + w[i];
            const std::uint32_t t2 =
                (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // Shifted from the last to the first, so that each takes its neighbour's old value; e
            // needs d before c overwrites it.
            k = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        const std::array<std::uint32_t, 8> add{a, b, c, d, e, f, g, k};
        for (std::size_t i = 0; i < 8; ++i)
            h[i] += add[i];
    }
    std::array<unsigned char, 32> digest{};
    // High byte first again: byte 5 is h[1] >> 16.
    for (std::size_t i = 0; i < 32; ++i)
        digest[i] = static_cast<unsigned char>(h[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

// 32 bytes make ten full groups and one of two bytes, so the result is always 44 characters ending
// in a single '='.
std::string base64(const std::array<unsigned char, 32>& bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Bytes missing from the last group count as zero, and are not read past the array's end.
        const std::uint32_t v =
            (bytes[i] << 16) | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += left > 1 ? kDigits[(v >> 6) & 63] : '=';
        out += left > 2 ? kDigits[v & 63] : '=';
    }
    return out;
}

// The policy's sources for inline texts, by their hashes.
std::string sources(const std::vector<std::string>& texts) {
    std::string out;
    // Each source brings its own leading space, so the result can follow a directive directly, and
    // no texts add nothing.
    for (const std::string& text : texts)
        out += " 'sha256-" + base64(sha256(text)) + "'";
    return out;
}

// `text` without its lines' indentation and its empty lines, nor lines that start with `comment`
// when that is given.
std::string trimmedLines(std::string_view text, std::string_view comment) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Past the end after a last line without a newline, which ends the loop; that line still
        // gets one in the result.
        at = end + 1;
        // A line of blanks alone gives npos, which the minimum turns into the whole line.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        // Every line starts with an empty prefix, so without the first test an empty `comment`
        // would drop them all.
        if (!line.empty() && (comment.empty() || !line.starts_with(comment)))
            out.append(line).append("\n");
    }
    return out;
}

} // namespace

std::string scriptForPage(std::string_view source) {
    return trimmedLines(source, "//");
}

// Comments go first, so that lines they leave blank are then dropped by trimmedLines.
std::string styleForPage(std::string_view source) {
    std::string plain;
    for (std::size_t at = 0; at < source.size();) {
        const std::size_t open = std::min(source.find("/*", at), source.size());
        plain.append(source.substr(at, open - at));
        const std::size_t close = source.find("*/", open + 2);
        at = close == std::string_view::npos ? source.size() : close + 2;
    }
    return trimmedLines(plain, "");
}

// Trimming changes the bytes and so the hash: pass the texts as scriptForPage and styleForPage
// return them, if the page carries those.
std::string securityPolicy(const std::vector<std::string>& scripts,
                           const std::vector<std::string>& styles) {
    // Nothing but what is named here, and all of it from the site itself. The
    // program is WebAssembly, whose compiling browsers allow by
    // 'wasm-unsafe-eval' alone (it lets no script be evaluated from text); the
    // tick of a box is an image written into the style sheet (data:).
    std::string policy = "default-src 'none'";
    // Without scripts these directives are left out, and default-src 'none' covers them.
    if (!scripts.empty())
        policy += "; script-src 'self'" + sources(scripts) +
                  " 'wasm-unsafe-eval'; connect-src 'self'; worker-src 'self'";
    // With no styles, style-src has no sources and allows none. base-uri and form-action do not
    // fall back to default-src, so they must be named.
    policy += "; style-src" + sources(styles) +
              "; font-src 'self'; img-src 'self' data:; manifest-src 'self'"
              "; object-src 'none'; base-uri 'none'; form-action 'none'";
    // The policy holds only single quotes and base64 digits, so it needs no escaping inside the
    // attribute.
    return "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy + "\">\n";
}

} // namespace cinco::web
