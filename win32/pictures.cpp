// pictures.cpp: the pictures' renditions, unpacked from their runs or decoded with WIC, and scaled
// with its Fant filter where none fits. SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures.h"

#include "pixel_runs.h"
#include "renditions.h"
#include "resources.h"
#include "text.h"
#include "texts.h"

#include <algorithm>

using Microsoft::WRL::ComPtr;

namespace cinco::win32 {

namespace {

// The pixel size in a PNG's header chunk; {0, 0} where there is none.
PicSize headerSize(std::span<const std::byte> png) {
    if (png.size() < 24)
        return {};
    const auto be32 = [&png](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | std::to_integer<int>(png[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// The resource of a rendition in the language in use: its file's name without ".png",
// each '.' and '@' an '_' ("img_lv0_2x", "img_lv3_en_1x"), as the build names it.
std::wstring renditionName(std::string_view control, int density) {
    std::string name = renditionFileName(control, density, text::language());
    name.resize(name.size() - std::string_view(".png").size());
    const auto separator = [](char c) { return c == '.' || c == '@'; };
    std::replace_if(name.begin(), name.end(), separator, '_');
    return widen(name);
}

// A top-down 32-bit bitmap of width x height, and where its pixels lie.
HBITMAP newBitmap(int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

// The picture unpacked from runs of exactly its size; null where there are none, or
// they do not unpack.
HBITMAP unpacked(std::span<const std::byte> runs, int width, int height) {
    if (pixelRunsSize(runs) != PicSize{width, height})
        return nullptr;
    void* bits = nullptr;
    HBITMAP bitmap = newBitmap(width, height, &bits);
    if (bitmap && !unpackPixelRuns(runs, std::span(static_cast<std::uint32_t*>(bits),
                                                   std::size_t(width) * std::size_t(height)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

} // namespace

std::span<const std::byte> pictureFile(HINSTANCE instance, std::string_view control, int density) {
    return rcdata(instance, renditionName(control, density).c_str());
}

std::span<const std::byte> pictureRuns(HINSTANCE instance, std::string_view control, int density) {
    return rcdata(instance, (renditionName(control, density) + L"_runs").c_str());
}

PicSize PictureStore::size(std::string_view control) const {
    return headerSize(pictureFile(instance_, control, kRenditionDensities.front()));
}

HBITMAP PictureStore::render(std::string_view control, int width, int height, int density) {
    if (width <= 0 || height <= 0)
        return nullptr;
    const std::span<const std::byte> file = pictureFile(instance_, control, density);
    const PicSize own = headerSize(file);
    if (file.empty())
        return nullptr;
    if (own == PicSize{width, height})
        if (HBITMAP bitmap = unpacked(pictureRuns(instance_, control, density), width, height))
            return bitmap;
    if (!factory_ && FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_PPV_ARGS(&factory_))))
        return nullptr;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    ComPtr<IWICBitmapSource> source;
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<std::byte*>(file.data()));
    if (FAILED(factory_->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(bytes, DWORD(file.size()))) ||
        // Every rendition is a PNG: no need to try each decoder the system has on it.
        FAILED(factory_->CreateDecoder(GUID_ContainerFormatPng, nullptr, &decoder)) ||
        FAILED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(decoder->GetFrame(0, &frame)) ||
        FAILED(factory_->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA,
                                     WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)))
        return nullptr;
    source = converter;
    if (own.width != width || own.height != height) {
        ComPtr<IWICBitmapScaler> scaler;
        if (FAILED(factory_->CreateBitmapScaler(&scaler)) ||
            FAILED(scaler->Initialize(source.Get(), UINT(width), UINT(height),
                                      WICBitmapInterpolationModeFant)))
            return nullptr;
        source = scaler;
    }
    void* bits = nullptr;
    HBITMAP bitmap = newBitmap(width, height, &bits);
    if (!bitmap)
        return nullptr;
    const UINT stride = UINT(width) * 4;
    if (FAILED(
            source->CopyPixels(nullptr, stride, stride * UINT(height), static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

} // namespace cinco::win32
