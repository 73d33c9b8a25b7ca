// accessibility.cpp: picture annotations with the accessibility proxies' property service.
// SPDX-License-Identifier: GPL-2.0-or-later
#include <initguid.h> // this file defines the property ids it uses

#include "accessibility.h"

namespace cinco::win32 {

namespace {

const MSAAPROPID kProperties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};

} // namespace

void PictureAnnotations::describe(HWND picture, std::wstring name, std::wstring description) {
    pending_.push_back({picture, std::move(name), std::move(description)});
}

bool PictureAnnotations::apply() {
    if (pending_.empty())
        return false;
    if (!services_)
        com_.create(CLSID_AccPropServices, IID_IAccPropServices,
                    reinterpret_cast<void**>(services_.GetAddressOf()));
    for (const Annotation& a : pending_) {
        if (!services_ || !IsWindow(a.picture))
            continue;
        services_->SetHwndPropStr(a.picture, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                  a.name.c_str());
        services_->SetHwndPropStr(a.picture, DWORD(OBJID_CLIENT), CHILDID_SELF,
                                  PROPID_ACC_DESCRIPTION, a.description.c_str());
        VARIANT role{};
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_GRAPHIC;
        services_->SetHwndProp(a.picture, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
        annotated_.push_back(a.picture);
    }
    pending_.clear();
    return true;
}

void PictureAnnotations::clear() {
    if (services_)
        for (HWND picture : annotated_)
            services_->ClearHwndProps(picture, DWORD(OBJID_CLIENT), CHILDID_SELF, kProperties,
                                      int(std::size(kProperties)));
    annotated_.clear();
    pending_.clear();
}

} // namespace cinco::win32
