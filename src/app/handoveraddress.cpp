#include "app/handoveraddress.h"

#include "app/xdgruntimefolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An X11 display's name without the screen number: "host:0.1" is "host:0".
std::string withoutScreenNumber(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    const std::size_t dot = display.rfind('.');
    if (colon == std::string::npos || dot == std::string::npos || dot < colon)
        return display;
    const std::string_view view(display);
    if (!allDigits(view.substr(colon + 1, dot - colon - 1)) || !allDigits(view.substr(dot + 1)))
        return display;
    return display.substr(0, dot);
}

// The display the program shows its windows on: Wayland's, else X11's without its screen number
// (":0" and ":0.1" are one desktop), else the desktop session.
std::string displayName() {
    const std::string wayland = environment("WAYLAND_DISPLAY");
    if (!wayland.empty())
        return wayland;
    const std::string x11 = environment("DISPLAY");
    if (!x11.empty())
        return withoutScreenNumber(x11);
    return environment("XDG_SESSION_ID");
}

// The display's name as part of a file name: characters other than ASCII letters, digits, ".",
// "_" and "-" become "_"; a long name is shortened to a digest of it, so the socket's path stays
// within what the platform allows.
std::string fileNamePart(const std::string& display) {
    constexpr std::size_t longest = 32;
    if (display.size() > longest) {
        // FNV-1a, 64 bits.
        std::uint64_t digest = 14695981039346656037ULL;
        for (const unsigned char byte : display)
            digest = (digest ^ byte) * 1099511628211ULL;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
        return hex;
    }
    std::string part = display;
    for (char& character : part) {
        const bool plain = (character >= 'a' && character <= 'z') ||
                           (character >= 'A' && character <= 'Z') ||
                           (character >= '0' && character <= '9') || character == '.' ||
                           character == '_' || character == '-';
        if (!plain)
            character = '_';
    }
    return part;
}

} // namespace

std::string handOverAddress() {
    const std::string folder = xdgRuntimeFolder();
    if (folder.empty())
        return {};
    return folder + "/vornu-viewer-" + std::to_string(getuid()) + '-' +
           fileNamePart(displayName());
}
