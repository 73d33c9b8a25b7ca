// pictures.cpp: decodes the pictures' renditions with WIC, scaled with its Fant filter where none
// fits. SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures.h"

#include "renditions.h"
#include "text.h"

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

} // namespace

std::span<const std::byte> pictureFile(HINSTANCE instance, std::string_view control, int density) {
    const std::wstring name = widen(control) + L"_" + std::to_wstring(density) + L"x";
    HRSRC found = FindResourceW(instance, name.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL data = found ? LoadResource(instance, found) : nullptr;
    if (!data)
        return {};
    return {static_cast<const std::byte*>(LockResource(data)), SizeofResource(instance, found)};
}

PictureStore::PictureStore(HINSTANCE instance) : instance_(instance) {
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                     IID_PPV_ARGS(&factory_));
}

PictureStore::~PictureStore() {
    factory_.Reset();
    if (comStarted_)
        CoUninitialize();
}

PicSize PictureStore::size(std::string_view control) const {
    return headerSize(pictureFile(instance_, control, kRenditionDensities.front()));
}

HBITMAP PictureStore::render(std::string_view control, int width, int height) {
    if (width <= 0 || height <= 0 || !factory_)
        return nullptr;
    // The least dense rendition that covers the size, or else the densest.
    std::span<const std::byte> file;
    PicSize own;
    for (int density : kRenditionDensities) {
        file = pictureFile(instance_, control, density);
        own = headerSize(file);
        if (own.width >= width && own.height >= height)
            break;
    }
    if (file.empty())
        return nullptr;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> source;
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<std::byte*>(file.data()));
    if (FAILED(factory_->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(bytes, DWORD(file.size()))) ||
        // Every rendition is a PNG: no need to try each decoder the system has on it.
        FAILED(factory_->CreateDecoder(GUID_ContainerFormatPng, nullptr, &decoder)) ||
        FAILED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(decoder->GetFrame(0, &frame)) ||
        FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame.Get(), &source)))
        return nullptr;
    if (own.width != width || own.height != height) {
        ComPtr<IWICBitmapScaler> scaler;
        if (FAILED(factory_->CreateBitmapScaler(&scaler)) ||
            FAILED(scaler->Initialize(source.Get(), UINT(width), UINT(height),
                                      WICBitmapInterpolationModeFant)))
            return nullptr;
        source = scaler;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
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
