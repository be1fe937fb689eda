/*
 * Keeps a queue of mails for each player in the account store and empties it into the extras of an
 * answer. The first delivery puts the welcome mails in the queue, behind whatever already waits
 * there, and a stored mark keeps that from happening twice.
 */
#include "protocol/records/SocialRecords.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

constexpr const char* QUEUE = "mails";
constexpr const char* SEEDED = "mails.seeded";

Ref<SystemMailData> mail(std::string title, std::string message, std::string url = {}) {
  const auto mail = make<SystemMailData>();
  mail->type = SystemMailData::TYPE_DIALOG_MESSAGE;
  mail->title = std::move(title);
  mail->message = std::move(message);
  mail->url = std::move(url);
  return mail;
}

/// What a new reader finds: a greeting, the news with its page, and a link out, which ends the reading.
std::vector<Value> welcome() {
  return {
      mail("Welcome, reader", "Your library card is %FRIENDKEY%.\nShow it to friends\nso that they can find you."),
      mail("Library news", "The lantern festival has begun.\nFive draws for every reader on the festival shelf.",
           "color#1!image#mail_festival!rsrc/html/festival.html"),
      mail("The notice board", "The library's notice board\nhas all the news,\nand a word from the librarians.",
           "navigate!https://example.org/vyx"),
  };
}

}  // namespace

// Loads the whole queue, appends and saves it back, so mails are delivered in the order they were
// queued.
void queueMail(Request& request, const Ref<SystemMailData>& mail) {
  auto queue = request.server.accounts.load(request.uid, QUEUE).items();
  queue.push_back(mail);
  request.server.accounts.save(request.uid, Value::array(queue.vector()), QUEUE);
}

void deliverMails(Request& request) {
  auto& accounts = request.server.accounts;
  // The mark is looked at before the queue is read, so the welcome mails leave with this same
  // answer.
  if (accounts.load(request.uid, SEEDED).isNull()) {
    for (const Value& mail : welcome()) queueMail(request, mail.record<SystemMailData>());
    accounts.save(request.uid, Value::ofInt(1), SEEDED);
  }
  for (const Value& mail : accounts.load(request.uid, QUEUE).items())
    if (mail.is<SystemMailData>()) request.extras.push_back(mail);
  // Clears the whole queue, along with entries that the loop passed over for not being mails.
  accounts.save(request.uid, Value::array(), QUEUE);
}

}  // namespace vyx::server
