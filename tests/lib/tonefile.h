// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// A sound file for tests that listen: a loud square wave as a mono 16-bit WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

// A square wave of Milliseconds at +-8000, 22050 Hz.
inline void WriteTone(const std::filesystem::path& File, int Milliseconds)
{
    const int rate = 22050;
    const int samples = rate * Milliseconds / 1000;
    std::ofstream out(File, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (int i = 0; i < samples; ++i)
        u16(uint16_t(int16_t((i / 25) % 2 ? 8000 : -8000)));
}
