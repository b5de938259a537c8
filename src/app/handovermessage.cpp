/*
 * Builds and checks the hand-over message's bytes. A strict UTF-8 check, which rejects overlong
 * forms, surrogates and code points past U+10FFFF, underlies both isCarriedPath (which the reader
 * applies too) and validUtf8 (which replaces each bad byte). message() frames one group of paths.
 * groups() splits a launch's paths so that each group's body stays within pathsLimit.
 */
#include "app/handovermessage.h"

#include <cstdint>

namespace handover {

namespace {

// The length of the valid UTF-8 sequence at the start of `bytes`; 0 when it begins none.
std::size_t sequenceLength(std::string_view bytes) {
    // Reads bytes as unsigned so that the range comparisons below hold; callers pass only
    // non-empty input, so byte 0 exists.
    const auto byte = [&](std::size_t at) { return std::uint8_t(bytes[at]); };
    const std::uint8_t first = byte(0);
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (first < 0x80)
        return 1;
    // 0xC0 and 0xC1 are excluded because they only begin overlong two-byte forms. For "é" (C3 A9),
    // point starts as 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        point = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        point = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        point = first & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input counts as invalid.
    if (bytes.size() < length)
        return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (byte(at) & 0x3F);
    }
    // No overlong form, no surrogate, nothing beyond Unicode's last code point.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    // E0 80 80, for instance, decodes to 0, which is below 0x800, so it is rejected as overlong.
    if (overlong || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
        return 0;
    return length;
}

bool isValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = sequenceLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

} // namespace

bool isCarriedPath(std::string_view path) {
    // The strict `<` leaves room for the closing NUL: a path of pathsLimit - 1 bytes plus its NUL
    // fills the limit exactly.
    return !path.empty() && path.front() == '/' && path.size() < pathsLimit &&
           path.find('\0') == std::string_view::npos && isValidUtf8(path);
}

std::optional<std::string> message(const std::vector<std::string>& paths) {
    std::string body;
    for (const std::string& path : paths) {
        if (!isCarriedPath(path))
            return std::nullopt;
        body += path;
        body += '\0';
    }
    // Each path fits on its own, but together they may not.
    if (body.size() > pathsLimit)
        return std::nullopt;
    std::string bytes(greeting);
    // Big-endian length: a 300-byte body gives 00 00 01 2C. A body within the limit always fits
    // four bytes.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((body.size() >> shift) & 0xFF);
    return bytes + body;
}

std::vector<std::vector<std::string>> groups(const std::vector<std::string>& paths) {
    // Starts with one empty group, so no paths still give the one message that asks for the main
    // window.
    std::vector<std::vector<std::string>> groups(1);
    std::size_t groupSize = 0;
    for (const std::string& path : paths) {
        if (!isCarriedPath(path))
            continue;
        const std::size_t size = path.size() + 1;
        // Opens a new group only when the current one is non-empty. Since every carried path fits
        // the limit with its NUL, a path always fits a fresh group.
        if (!groups.back().empty() && groupSize + size > pathsLimit) {
            groups.emplace_back();
            groupSize = 0;
        }
        groups.back().push_back(path);
        groupSize += size;
    }
    return groups;
}

std::string validUtf8(std::string_view bytes) {
    std::string valid;
    valid.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = sequenceLength(bytes);
        if (length == 0) {
            valid += "\xEF\xBF\xBD";
            // Only the first byte of a bad sequence is dropped, so the next bytes are judged
            // afresh: "\xC3A" becomes U+FFFD then "A".
            bytes.remove_prefix(1);
        } else {
            valid += bytes.substr(0, length);
            bytes.remove_prefix(length);
        }
    }
    return valid;
}

} // namespace handover
