// accessibility.cpp: picture annotations with the accessibility proxies' property service.
// SPDX-License-Identifier: GPL-2.0-or-later
#include <initguid.h> // this file defines the property ids it uses

#include "accessibility.h"

namespace cinco::win32 {

namespace {

const MSAAPROPID kProperties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};

} // namespace

PictureAnnotations::PictureAnnotations() {
    CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                     reinterpret_cast<void**>(services_.GetAddressOf()));
}

void PictureAnnotations::describe(HWND picture, const std::wstring& name,
                                  const std::wstring& description) {
    if (!services_)
        return;
    services_->SetHwndPropStr(picture, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                              name.c_str());
    services_->SetHwndPropStr(picture, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                              description.c_str());
    VARIANT role{};
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_GRAPHIC;
    services_->SetHwndProp(picture, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
    annotated_.push_back(picture);
}

void PictureAnnotations::clear() {
    if (services_)
        for (HWND picture : annotated_)
            services_->ClearHwndProps(picture, DWORD(OBJID_CLIENT), CHILDID_SELF, kProperties,
                                      int(std::size(kProperties)));
    annotated_.clear();
}

} // namespace cinco::win32
