// image.cpp: screen captures through GDI, PNG files through WIC.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "image.h"

#include <wincodec.h>

#include <cstdlib>

namespace wintest {

namespace {

// One COM apartment for the test program, and WIC's factory in it.
IWICImagingFactory* factory() {
    // Runs once, on first use. If creation fails the null is kept, so every later call returns
    // null too and the callers test for it.
    static IWICImagingFactory* f = [] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IWICImagingFactory* made = nullptr;
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_PPV_ARGS(&made));
        return made;
    }();
    return f;
}

// Owns one COM reference and releases it at the end of the scope. The & operator hands out the
// bare pointer slot for an out parameter without releasing what it holds, so fill each object only
// once, and don't copy it, or the reference would be released twice.
template <typename T> struct Com {
    T* p = nullptr;
    ~Com() {
        if (p)
            p->Release();
    }
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

} // namespace

// For 0x102030 and 0x142010 the channels differ by 4, 0 and 32, so the result is 32.
int channelDistance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) {
        const int d = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        most = d > most ? d : most;
    }
    return most;
}

Image capture(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    Image img;
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    img.width = r.right;
    img.height = r.bottom;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = img.width;
    info.bmiHeader.biHeight = -img.height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    // Copies from the screen's own DC, not the window's, so whatever covers the window is captured
    // with it.
    BitBlt(mem, 0, 0, img.width, img.height, screen, origin.x, origin.y, SRCCOPY);
    // GDI may batch its drawing; the flush makes sure the copy is finished before the bits are
    // read directly.
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    img.pixels.assign(p, p + size_t(img.width) * img.height);
    // The top byte of a 32-bit BI_RGB pixel carries no colour, and left in it would spoil
    // comparisons with 0xRRGGBB values.
    for (auto& px : img.pixels)
        px &= 0xFFFFFF;
    // A bitmap still selected into a DC can't be deleted, so the old one goes back first.
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return img;
}

Image readPng(const std::wstring& path) {
    Image img;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICFormatConverter> converter;
    // Each step needs the object made by the one before, and || stops at the first failure. The
    // converter turns whatever format the PNG holds into blue, green, red and a spare byte, which
    // a little-endian uint32 reads as 0xRRGGBB.
    if (!factory() ||
        FAILED(factory()->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                    WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) ||
        FAILED(factory()->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                     nullptr, 0, WICBitmapPaletteTypeCustom)))
        return img;
    UINT w = 0, h = 0;
    converter->GetSize(&w, &h);
    std::vector<std::uint32_t> px(size_t(w) * h);
    if (FAILED(converter->CopyPixels(nullptr, w * 4, UINT(px.size() * 4),
                                     reinterpret_cast<BYTE*>(px.data()))))
        return img;
    for (auto& p : px)
        p &= 0xFFFFFF;
    // The image is filled in only after every step has succeeded, so a failure never returns a
    // size without pixels.
    img.width = int(w);
    img.height = int(h);
    img.pixels = std::move(px);
    return img;
}

bool writePng(const Image& image, const std::wstring& path) {
    Com<IWICStream> stream;
    Com<IWICBitmapEncoder> encoder;
    Com<IWICBitmapFrameEncode> frame;
    if (!factory() || FAILED(factory()->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) ||
        FAILED(factory()->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) ||
        FAILED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(&frame, nullptr)) || FAILED(frame->Initialize(nullptr)) ||
        FAILED(frame->SetSize(UINT(image.width), UINT(image.height))))
        return false;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    // SetPixelFormat writes back the format the encoder will really take, so success alone doesn't
    // mean 32 bits were accepted.
    if (FAILED(frame->SetPixelFormat(&format)))
        return false;
    std::vector<std::uint32_t> px(image.pixels);
    if (format != GUID_WICPixelFormat32bppBGR) {
        // The encoder wants 24 bits: blue, green, red.
        std::vector<BYTE> bgr;
        bgr.reserve(px.size() * 3);
        // 0x102030 becomes the bytes 30 20 10, with no padding between rows, which is why the
        // stride below is width * 3.
        for (auto p : px)
            bgr.insert(bgr.end(), {BYTE(p), BYTE(p >> 8), BYTE(p >> 16)});
        if (FAILED(frame->WritePixels(UINT(image.height), UINT(image.width * 3), UINT(bgr.size()),
                                      bgr.data())))
            return false;
    } else if (FAILED(frame->WritePixels(UINT(image.height), UINT(image.width * 4),
                                         UINT(px.size() * 4), reinterpret_cast<BYTE*>(px.data()))))
        return false;
    // The frame has to be committed before the encoder that contains it; the file is complete only
    // after both.
    return SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

// Expects an absolute path: "/tmp/a.png" becomes "Z:\tmp\a.png". The cast to unsigned char stops
// bytes above 0x7F from being sign-extended.
std::wstring windowsPath(const std::string& unixPath) {
    std::wstring out = L"Z:";
    for (char c : unixPath)
        out += c == '/' ? L'\\' : wchar_t(static_cast<unsigned char>(c));
    return out;
}

} // namespace wintest
