// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "platform/system/toddlersession.h"

#include <cstdlib>
#include <cstring>

// Reads TAPSY_SESSION on every call. Only the exact, case-sensitive values x11 and wayland count,
// so an unset, empty or any other value gives None.
TToddlerSession ToddlerSession()
{
    const char* value = std::getenv("TAPSY_SESSION");
    if (!value)
        return TToddlerSession::None;
    if (std::strcmp(value, "x11") == 0)
        return TToddlerSession::X11;
    if (std::strcmp(value, "wayland") == 0)
        return TToddlerSession::Wayland;
    return TToddlerSession::None;
}
