#pragma once

#include <string>
#include <vector>

#include "platform/data/doc.h"

namespace tamsel::cook {

/// Reads one YAML file into a document tree. A syntax error, a key given twice or a key that is
/// not text is added to `errors` as "file:line: ..." and yields a null document.
Doc ReadYaml(const std::string& text, int file, const DocFiles& files,
             std::vector<std::string>& errors);

}  // namespace tamsel::cook
