#pragma once
// A message for the user from any code, with or without a window at hand: the user-interface
// service shows it (the console program prints it). The caller localises the text.
#include <cstdint>

// The button that closed the box (1 OK, 2 Cancel, 6 Yes, 7 No, ...) under the application's name
// as caption; the type holds the message-box style flags, the key (may be null) names where the
// answer of a question not to be asked again is kept. 0 (no button) without a user-interface
// service.
int DVMessageBox(const wchar_t* in_pszText, std::uint32_t in_type, const wchar_t* in_pszKey);
// The same with the caller's caption.
int DVMessageBox(const wchar_t* in_pszText, const wchar_t* in_pszCaption, std::uint32_t in_type,
                 const wchar_t* in_pszKey);
