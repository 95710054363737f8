#pragma once
// Raw document bytes handed to an engine job as its text, line by line: the editor's downloaded and pasted documents
// and the Batch Wizard's downloaded URL targets go through this one decoder.
#include <cstdint>
#include <span>

class ErrorInfo;
struct EngineApi;

// Hands bytes to job through engine, decoded by their byte-order mark, the declared charset (null: none; any label
// codePageFromEncodingLabel reads) or the charset the bytes declare (defaultCodePage when they declare none); the code page read is set on the job.
void setJobDocumentBytes(const EngineApi &engine, std::span<const unsigned char> bytes, int64_t job,
                         const char16_t *charset, int32_t defaultCodePage);
// Whether the bytes decode without an encoding problem (binary data, NUL characters, malformed UTF-8 and the like) in
// the code page setJobDocumentBytes would read them in; false with the problem's text in problem.
bool checkJobDocumentBytes(std::span<const unsigned char> bytes, const char16_t *charset, int32_t defaultCodePage,
                           ErrorInfo &problem);
