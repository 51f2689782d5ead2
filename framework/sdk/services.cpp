/*
 * Keeps one shared set of service pointers, all null until Install replaces it whole.
 */
#include "framework/sdk/services.h"

namespace Quillet::Sdk
{
namespace
{

Services installed;

} // namespace

void Services::Install(const Services& services)
{
    installed = services;
}

const Services& Services::Current()
{
    return installed;
}

} // namespace Quillet::Sdk
