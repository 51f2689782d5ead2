// PLACEHOLDER: replaced by the real store.
#include "framework/statics/data_base.h"

namespace Quillet::Statics
{

namespace
{
bool initialized = false;
}

bool DataBase::Initialized()
{
    return initialized;
}
void DataBase::SetInitialized()
{
    initialized = true;
}

} // namespace Quillet::Statics
