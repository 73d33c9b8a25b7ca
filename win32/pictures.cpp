// pictures.cpp: decodes the pictures with WIC and scales them with its Fant filter.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures.h"

#include "text.h"

using Microsoft::WRL::ComPtr;

namespace cinco::win32 {

std::span<const std::byte> pictureFile(HINSTANCE instance, std::string_view control) {
    const std::wstring name = widen(control);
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
    decoded_.clear();
    factory_.Reset();
    if (comStarted_)
        CoUninitialize();
}

bool PictureStore::isDecoded(std::string_view control) const {
    return decoded_.find(control) != decoded_.end();
}

bool PictureStore::decode(std::string_view control) {
    if (isDecoded(control))
        return true;
    const std::span<const std::byte> file = pictureFile(instance_, control);
    if (!factory_ || file.empty())
        return false;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> converted;
    ComPtr<IWICBitmap> bitmap;
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<std::byte*>(file.data()));
    if (FAILED(factory_->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(bytes, DWORD(file.size()))) ||
        FAILED(factory_->CreateDecoderFromStream(stream.Get(), nullptr,
                                                 WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) ||
        FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame.Get(), &converted)) ||
        FAILED(factory_->CreateBitmapFromSource(converted.Get(), WICBitmapCacheOnLoad, &bitmap)))
        return false;
    decoded_.emplace(std::string(control), std::move(bitmap));
    return true;
}

PicSize PictureStore::size(std::string_view control) {
    if (!decode(control))
        return {};
    UINT w = 0, h = 0;
    decoded_.find(control)->second->GetSize(&w, &h);
    return {int(w), int(h)};
}

HBITMAP PictureStore::render(std::string_view control, int width, int height) {
    if (width <= 0 || height <= 0 || !decode(control))
        return nullptr;
    ComPtr<IWICBitmapScaler> scaler;
    if (FAILED(factory_->CreateBitmapScaler(&scaler)) ||
        FAILED(scaler->Initialize(decoded_.find(control)->second.Get(), UINT(width), UINT(height),
                                  WICBitmapInterpolationModeFant)))
        return nullptr;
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
            scaler->CopyPixels(nullptr, stride, stride * UINT(height), static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

} // namespace cinco::win32
