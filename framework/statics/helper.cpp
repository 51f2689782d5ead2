// PLACEHOLDER: replaced by the real table loader.
#include "framework/statics/helper.h"

namespace Quillet::Statics
{

std::unique_ptr<IParser> Helper::CreateParser(std::string_view /*typeName*/)
{
    return nullptr;
}
void Helper::Init(std::unique_ptr<IParser> /*parser*/) {}
void Helper::Load(const LoadingListener& callback)
{
    if (callback)
        callback(false);
}

} // namespace Quillet::Statics
