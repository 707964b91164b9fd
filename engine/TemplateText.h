// The text of an R7 template as the per-device files read it. During a job (JobCache) the text
// is kept while the file stays the same, so that a job that makes thousands of files reads its
// template once; between jobs nothing is kept.
#pragma once

#include <string>

// The file's text by the text-mode rules (CR LF as "\n", a Ctrl-Z ends the text), applied by
// the engine itself; null when the file can't be read. The text stays valid until the next call.
const std::string* ReadTemplateText(const std::string& path);
