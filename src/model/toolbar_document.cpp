/*
 * Converts between a toolbar resource and the edited document; strings are not part of the
 * resource and come in through LoadStrings.
 */
#include "model/toolbar_document.h"

#include <utility>

namespace morvane {

ToolbarDocument::ToolbarDocument(const ToolbarResource& resource, ScriptDialect dialect)
    : m_toolbarId(resource.toolbarId),
      m_bitmapId(resource.bitmapId),
      m_dialect(dialect),
      m_buttons{resource.entries, {}},
      m_strip{resource.buttonWidth, resource.buttonHeight, {}, {}} {}

void ToolbarDocument::LoadStrings(std::map<std::string, ButtonStrings> script) {
  m_buttons.strings.Load(std::move(script));
}

// The document holds no bitmap path, so the caller supplies it.
ToolbarResource ResourceOf(const ToolbarDocument& document, const std::string& bitmapPath) {
  return {document.BitmapId(),     bitmapPath,        document.ToolbarId(), document.ButtonWidth(),
          document.ButtonHeight(), document.Entries()};
}

}  // namespace morvane
