// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The session bus through GIO, for the parts of the lock-down that the guardian shares (it has
// no Qt).
#pragma once

#include <gio/gio.h>
#include <string>

// The session bus, or null (with Why). Never one started on demand (GIO's autolaunch): a
// session without a bus has no desktop service on it either.
GDBusConnection* SessionBus(std::string& Why);
// True when Name has an owner on the session bus (false without a bus).
bool NameOnSessionBus(const char* Name);
