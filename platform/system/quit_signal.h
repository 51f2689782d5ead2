#pragma once

/// Turns the signals that would end the process into a request, so that the game gets to save first.
namespace Platform::QuitSignal
{

/// For SIGINT, SIGTERM and SIGHUP.
void Catch();
bool HasCome();

} // namespace Platform::QuitSignal
