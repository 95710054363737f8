#pragma once
// The JavaScript linters of a validation run: which of them run, JSHint and JSLint through node on worker threads,
// JavaScript Lint at once, and the turning of their output into messages.
#include <cstdint>

class StrStore;
class ValEngine;

namespace tools {

struct ExternalCheckerContext;

// Chooses and starts the linters: for a JavaScript document JSHint (also when all three are off), JSLint and
// JavaScript Lint as the options say; for another document only JavaScript Lint, when the run's script marks and
// options let it.
void startJavaScriptCheckers(ValEngine &engine);
// The output handlers of the joined JSHint and JSLint contexts: their failures, error-file lines and findings.
void parseJSHintOutput(ValEngine &engine, ExternalCheckerContext &context);
void parseJSLintOutput(ValEngine &engine, ExternalCheckerContext &context);
// Runs JavaScript Lint over the document and adds its findings.
void runJavaScriptLint(ValEngine &engine);
// Adds prefix and each line of the error file that holds "error" (any case) as an error (request flags | 1).
void reportToolErrorLines(ValEngine &engine, const StrStore &errorFile, const StrStore &prefix, int32_t flags);

} // namespace tools
