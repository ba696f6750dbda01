#pragma once
// Registers every form resource of forms/*.txt (embedded when the program is built), so that a
// form's class finds its resource by name (platform/resources/FormLoader.h).
void RegisterFormResources();
