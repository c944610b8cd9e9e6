#include "ui/Reminder.h"

void Reminder::CancelReminder() {
    CancelInvoke(&Reminder::VitalSignsMSG);
    CancelInvoke(&Reminder::HPLowPicture);
}
