#pragma once
// HTML Tidy and the PHP syntax check beside a validation run (on worker threads, their output turned into messages
// after the join) and nsgmls on the validating thread, with the link collection of feeds and sitemaps after it.
#include <cstdint>

class ValEngine;

namespace tools {

struct ExternalCheckerContext;

// Decide whether the check runs and start its worker thread (or add the note that tells why not); each acts once
// per run.
void startTidyCheck(ValEngine &engine);
void startPhpCheck(ValEngine &engine);
// Runs nsgmls when the run asks for it and records the links of a feed or sitemap.
void runNsgmlsCheck(ValEngine &engine);
// The output handlers, called by the join on the validating thread for a context whose thread was started.
void handleTidyOutput(ValEngine &engine, ExternalCheckerContext &context);
void handlePhpOutput(ValEngine &engine, ExternalCheckerContext &context);

} // namespace tools
