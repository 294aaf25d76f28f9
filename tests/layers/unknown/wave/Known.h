#pragma once

namespace wave {}
