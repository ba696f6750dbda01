#pragma once
// Registers the host's own form resources (forms/*.txt of this folder, embedded when the
// program is built).
void RegisterHostForms();
