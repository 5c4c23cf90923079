#pragma once
// Identities and behaviour shared by the loader's test modules and tests.
//
// LoaderContainerPlugin (container interface), company k_uCompany:
// - k_uEffect: backend (QueryFlag true) + media converter (ConvertFile
//   records its arguments, returns 1; settings id = FNV-1 of the platform
//   GUID then the value), asks for the host and the conversion helpers;
//   registers its runtime part (type k_uEffectType).
// - k_uConversion: conversion (kind 3) asking for the conversion helpers. Its
//   ConvertFile writes "RIFF" through the helpers' write, then the analysis
//   chunk (resolution 10, little-endian) into the destination, reports
//   progress "Converting", writes "warned" to the error sink, adds 1 to each
//   result and returns 1. GetConvertedData hands out a handle over "abc".
// - k_uConversion also has a conversion user interface (kind 9): it adds 1 to
//   the int32 property "Quality".
// - k_uSink: two devices, "Speakers" (id 5) and "Headphones" (id 6).
// - k_uNullBackend: creation returns a backend entry without an instance.
// - k_uSkipped: backend asking for the property set table in version 2.
#include <cstdint>

namespace loadertest
{
inline constexpr std::uint16_t k_uCompany = 64;
inline constexpr std::uint16_t k_uEffect = 20;
inline constexpr std::uint16_t k_uConversion = 21;
inline constexpr std::uint16_t k_uSink = 22;
inline constexpr std::uint16_t k_uNullBackend = 23;
inline constexpr std::uint16_t k_uSkipped = 24;
inline constexpr std::uint32_t k_uEffectType = 3;

// LoaderLegacyPlugin (old interface), company k_uCompany: registers
// k_uLegacyFirst and k_uLegacySecond (type k_uEffectType) from its start-up
// code. DvCreatePlugin(k_uCompany, k_uLegacyConversion) gives a conversion
// plug-in that accepts the settings when its first view's "Accept" is true;
// its ConvertFile reports progress "Legacy", writes "legacy error", sets the
// results to (5, 1, 7) and returns the int32 property "Result" of the first
// view it was given. Sink devices: two ("Out A" 1, "Out B" 2); company 65 reports 21.
inline constexpr std::uint16_t k_uLegacyFirst = 30;
inline constexpr std::uint16_t k_uLegacySecond = 31;
inline constexpr std::uint16_t k_uLegacyConversion = 32;
} // namespace loadertest
