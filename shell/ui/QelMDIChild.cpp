#include "shell/ui/QelMDIChild.h"

#include "shell/ui/QelMDIClient.h"

QelMDIChild::QelMDIChild(QelMDIClient& client, platform::TWindow& view)
    : TMDIChild(client, nullptr, &view), view_(view) {}

bool QelMDIChild::CanClose() { return TMDIChild::CanClose(); }

void QelMDIChild::ActivateView() {}

void QelMDIChild::NotifyView(unsigned /*code*/, const char* /*text*/) {}

void QelMDIChild::EvMDIActivate(const platform::TMessage& /*msg*/) {}

QelMDIChild* FindMDIChildByTitle(QelMDIClient* /*client*/, const char* /*caption*/) {
  return nullptr;
}
