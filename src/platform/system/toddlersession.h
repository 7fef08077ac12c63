// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// Whether the game runs as the toddler's login session (the tapsy-session launcher says so in
// TAPSY_SESSION): there is no desktop behind the game then, only the login screen.
#pragma once

enum class TToddlerSession { None, X11, Wayland };

TToddlerSession ToddlerSession();
