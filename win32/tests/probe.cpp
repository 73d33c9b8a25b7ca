// probe.cpp: what the install test asks of Windows: a window by its title, a program's version
// block. SPDX-License-Identifier: GPL-2.0-or-later
//   cinco-win32-probe window TITLE SECONDS   waits for a shown top-level window, then closes it
//   cinco-win32-probe version FILE           prints "file F.F.F.F product P.P.P.P"
//   cinco-win32-probe texts TITLE SECONDS    waits for a shown top-level window, prints the
//                                            texts of its child windows, one a line, then
//                                            closes it
//   cinco-win32-probe languages              prints the user's preferred UI languages
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

// The texts of a window's descendants, in UTF-8, one a line.
BOOL CALLBACK printText(HWND w, LPARAM) {
    wchar_t text[512]{};
    GetWindowTextW(w, text, 512);
    char line[2048]{};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, line, sizeof line, nullptr, nullptr);
    for (char* c = line; *c; ++c)
        if (*c == '\r' || *c == '\n')
            *c = '|';
    std::printf("%s\n", line);
    return TRUE;
}

int findWindow(const wchar_t* title, int seconds, bool texts) {
    const ULONGLONG until = GetTickCount64() + ULONGLONG(seconds) * 1000;
    do {
        HWND w = FindWindowW(nullptr, title);
        if (w && IsWindowVisible(w)) {
            RECT r{};
            GetWindowRect(w, &r);
            std::printf("shown: %ld x %ld\n", r.right - r.left, r.bottom - r.top);
            if (texts)
                EnumChildWindows(w, printText, 0);
            std::fflush(stdout);
            PostMessageW(w, WM_CLOSE, 0, 0);
            return 0;
        }
        Sleep(100);
    } while (GetTickCount64() < until);
    std::printf("no window \"%ls\" within %d s\n", title, seconds);
    return 1;
}

int languages() {
    ULONG count = 0, size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size)) {
        std::printf("GetUserPreferredUILanguages failed: %lu\n", GetLastError());
        return 1;
    }
    std::vector<wchar_t> names(size);
    GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size);
    for (const wchar_t* name = names.data(); *name; name += std::wcslen(name) + 1)
        std::printf("%ls ", name);
    std::printf("\n");
    return 0;
}

int version(const wchar_t* file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    std::vector<BYTE> block(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!size || !GetFileVersionInfoW(file, 0, size, block.data()) ||
        !VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &length) || !info) {
        std::printf("no version block in %ls\n", file);
        return 1;
    }
    const auto part = [](DWORD word, int shift) { return unsigned((word >> shift) & 0xFFFF); };
    std::printf("file %u.%u.%u.%u product %u.%u.%u.%u\n", part(info->dwFileVersionMS, 16),
                part(info->dwFileVersionMS, 0), part(info->dwFileVersionLS, 16),
                part(info->dwFileVersionLS, 0), part(info->dwProductVersionMS, 16),
                part(info->dwProductVersionMS, 0), part(info->dwProductVersionLS, 16),
                part(info->dwProductVersionLS, 0));
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 4 && (std::wcscmp(argv[1], L"window") == 0 || std::wcscmp(argv[1], L"texts") == 0))
        return findWindow(argv[2], std::wcstol(argv[3], nullptr, 10),
                          std::wcscmp(argv[1], L"texts") == 0);
    if (argc == 2 && std::wcscmp(argv[1], L"languages") == 0)
        return languages();
    if (argc == 3 && std::wcscmp(argv[1], L"version") == 0)
        return version(argv[2]);
    std::fprintf(
        stderr, "usage: cinco-win32-probe window|texts TITLE SECONDS | version FILE | languages\n");
    return 2;
}
