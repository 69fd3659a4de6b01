#pragma once
// One drawing routine per picture button, each painting a 32 x 32 square.

class QPainter;

void DrawRefresh(QPainter& p);
void DrawUpdate(QPainter& p);
void DrawDollarSign(QPainter& p);
void DrawPiggyBank(QPainter& p);
void DrawReceivable(QPainter& p);
void DrawBank(QPainter& p);
void DrawCreditCard(QPainter& p);
void DrawCategories(QPainter& p);
void DrawDescription(QPainter& p);
