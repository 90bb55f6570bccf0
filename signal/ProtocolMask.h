/*
 * Bit flags that RecognizeProtocol ORs into one ProtocolMask, one for each protocol a burst
 * matches; 0 means none matched.
 */
#pragma once

#include <cstdint>

// One bit per IR protocol a burst was found to follow.
using ProtocolMask = std::uint16_t;

inline constexpr ProtocolMask PROT_ITT = 0x0001;
inline constexpr ProtocolMask PROT_JVC = 0x0002;
inline constexpr ProtocolMask PROT_XSAT = 0x0004;
inline constexpr ProtocolMask PROT_NEC = 0x0008;
inline constexpr ProtocolMask PROT_NOKIA = 0x0010;
inline constexpr ProtocolMask PROT_SHARP = 0x0020;
inline constexpr ProtocolMask PROT_SONY = 0x0040;
inline constexpr ProtocolMask PROT_RC5 = 0x0080;
inline constexpr ProtocolMask PROT_RC6 = 0x0100;
inline constexpr ProtocolMask PROT_RCMM = 0x0200;
inline constexpr ProtocolMask PROT_RECS = 0x0400;
inline constexpr ProtocolMask PROT_RCA = 0x0800;
// Set apart at the top bit, clear of the protocol flags from 0x0001 to 0x0800.
inline constexpr ProtocolMask PROT_AVERAGE = 0x8000;
