#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/// Text that comes from outside (files, chunks, streams) may be any bytes. The framework's strings overrun their
/// buffer on malformed UTF-8, in almost every operation, so such text becomes a string only through these. Any thread.
namespace zelk
{
/// Strictly so: no overlong form, no surrogate, nothing above U+10FFFF. The framework's own check lets overlong forms
/// through, which its strings then count short: a stream or file written from them loses bytes.
[[nodiscard]] bool is_well_formed_utf8(std::string_view bytes);

/// The bytes up to the first zero byte, or all of them. One odd text is no reason to refuse a whole file, so
/// malformed UTF-8 keeps its ASCII characters and gets question marks for the rest.
[[nodiscard]] juce::String text_from_bytes(const char* begin, const char* end);

/// Bytes in the single-byte encoding of Western Windows systems (code page 1252), one character each, as text written
/// by hand or by another tool so often is. The five bytes that it leaves undefined become the control characters of
/// the same number, so no two byte strings give one text.
[[nodiscard]] juce::String text_from_windows_1252(std::string_view bytes);

/// The next line of the stream through `text_from_bytes`. As juce::InputStream::readNextLine, a line ends at LF, CR,
/// CR LF, a zero byte or the stream's end, none of which belongs to it.
[[nodiscard]] juce::String read_text_line(juce::InputStream& stream);
} // namespace zelk
