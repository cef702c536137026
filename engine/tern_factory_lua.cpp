/*
 * Formats the unknown-type error out of line, so the Factory template's header needs no logging
 * include.
 */
#include "engine/tern_factory_lua.h"

#include "engine/tern_log.h"

namespace tern_engine {

void LogUnknownProductType(const std::string& name) {
    LogFormat(LOG_ERROR, "tern_factory_lua", __LINE__,
              boost::format("Factory::Create : unknown product type [%1%]") % name);
}

}  // namespace tern_engine
