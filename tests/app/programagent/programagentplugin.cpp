// Loads the agent into a program that a test starts: the toolkit loads this plugin when the
// program's environment names it (QT_QPA_GENERIC_PLUGINS) and finds it on its plugin path.
#include "programagent.h"

#include <QGenericPlugin>

class ProgramAgentPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "programagent.json")

public:
    QObject* create(const QString&, const QString&) override {
        return new ProgramAgent(qEnvironmentVariable("VORNU_TEST_AGENT"));
    }
};

#include "programagentplugin.moc"
