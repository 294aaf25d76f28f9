#pragma once

#include <functional>

class QObject;

// An event handler: it receives the object that raised the event.
using Handler = std::function<void(QObject* sender)>;
