#pragma once
// Types, key numbers and error numbers that hosts of the text box control compare against.

#include <QtGlobal>

// Field kinds of a kxTBox.
enum kxTipoCampo : qint32 {
    Testo = 0,
    Valuta = 1,
    Quantita = 2, // "Quantità": the accent cannot be part of a C++ name
    Percentuale = 3,
    Intero = 4,
    Data = 5,
    Ora = 6,
    Mascherato = 7
};

// A colour as hosts store it: &H00BBGGRR, or a system colour reference with the high bit set.
using kxOleColor = quint32;

namespace kxColor {
constexpr kxOleColor White = 0xFFFFFF;
constexpr kxOleColor LightGrey = 0xE0E0E0;
constexpr kxOleColor Yellow = 0xFFFF;
constexpr kxOleColor Red = 255;
constexpr kxOleColor Blue = 0xFF0000;
constexpr kxOleColor Black = 0;
constexpr kxOleColor SystemWindow = 0x80000005;     // window background
constexpr kxOleColor SystemWindowText = 0x80000008; // window text
constexpr kxOleColor SystemButtonFace = 0x8000000F; // face of buttons and frames
} // namespace kxColor

// Key codes of the keys hosts compare against (the Windows virtual key numbers).
namespace kxKey {
constexpr qint16 Back = 8;
constexpr qint16 Tab = 9;
constexpr qint16 Return = 13;
constexpr qint16 Escape = 27;
constexpr qint16 Left = 37;
constexpr qint16 Up = 38;
constexpr qint16 Right = 39;
constexpr qint16 Down = 40;
constexpr qint16 Delete = 46;
constexpr qint16 F1 = 112;
constexpr qint16 F4 = 115;
constexpr qint16 F10 = 121;
constexpr qint16 F11 = 122;
} // namespace kxKey

// Modifier mask of KeyDown and the mouse events.
namespace kxShift {
constexpr qint16 Shift = 1;
constexpr qint16 Ctrl = 2;
constexpr qint16 Alt = 4;
} // namespace kxShift

// Run-time error numbers a failing put reports.
namespace kxError {
constexpr int None = 0;
constexpr int Overflow = 6;
constexpr int InvalidValue = 380;
constexpr int NotAtRunTime = 382;
constexpr int ReadOnly = 383;
constexpr int NotPermitted = 387;
constexpr int NoSuchMember = 438;
} // namespace kxError

// Member numbers by which hosts address the properties: MemberBase + n.
namespace kxMember {
constexpr qint32 Base = 0x68030000;
enum : qint32 {
    Validable = Base + 0,
    Value = Base + 1,
    Text = Base + 2,
    MaxLength = Base + 3,
    Mask = Base + 4,
    ForeColorOnFocus = Base + 5,
    ForeColorIfNegative = Base + 6,
    ForeColor = Base + 7,
    Font = Base + 8,
    FieldType = Base + 9,
    Enabled = Base + 10,
    Dirty = Base + 11,
    Checked = Base + 12,
    BackColorOnFocus = Base + 13,
    BackColorIfDisabled = Base + 14,
    BackColor = Base + 15,
    Alignment = Base + 16,
    KeyPressed = Base + 17,
    SelLength = Base + 18,
    SelStart = Base + 19,
    SelText = Base + 20
};
} // namespace kxMember
