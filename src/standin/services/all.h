#pragma once

namespace vorn::standin {

class Machine;

// Makes every service and points the host objects at them. They start, tick, load and save in this order.
void AddServices(Machine& machine);

// Points the host objects at nothing again.
void ForgetHostObjects();

}  // namespace vorn::standin
