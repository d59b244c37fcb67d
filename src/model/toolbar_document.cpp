#include "model/toolbar_document.h"

#include <utility>

namespace morvane {

ToolbarDocument::ToolbarDocument(const ToolbarResource& resource)
    : m_toolbarId(resource.toolbarId),
      m_bitmapId(resource.bitmapId),
      m_buttons{resource.entries, {}},
      m_strip{resource.buttonWidth, resource.buttonHeight, {}, {}} {}

ToolbarDocument ToolbarDocument::New(std::string toolbarId, std::string bitmapId, int width,
                                     int height, ScriptDialect dialect) {
  ToolbarDocument document;
  document.m_toolbarId = std::move(toolbarId);
  document.m_bitmapId = std::move(bitmapId);
  document.m_dialect = dialect;
  document.m_isNew = true;
  document.m_strip.buttonWidth = width;
  document.m_strip.buttonHeight = height;
  return document;
}

void ToolbarDocument::LoadStrings(std::map<std::string, ButtonStrings> script) {
  m_buttons.strings.Load(std::move(script));
}

ToolbarResource ResourceOf(const ToolbarDocument& document, const std::string& bitmapPath) {
  return {document.BitmapId(),     bitmapPath,        document.ToolbarId(), document.ButtonWidth(),
          document.ButtonHeight(), document.Entries()};
}

}  // namespace morvane
